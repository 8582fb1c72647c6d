import QtQuick
import Engine

Item {
    ScrollView {
        objectName: "BuyRangerfuPanel"
        anchors.fill: parent
        CellGrid { width: parent.width; cellWidth: 620; cellHeight: 216; rowSpacing: 12; leftPadding: 4; columns: 1 }
    }
}
