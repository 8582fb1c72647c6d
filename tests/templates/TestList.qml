import QtQuick
import Engine

ScrollView {
    width: 600; height: 400
    CellGrid { width: parent.width; columns: 2; cellWidth: 240; cellHeight: 90; rowSpacing: 10 }
}
