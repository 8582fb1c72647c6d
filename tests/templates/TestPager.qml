import QtQuick
import Engine

Item {
    width: 600; height: 400
    ScrollView {
        objectName: "Pages"
        anchors.fill: parent
        horizontal: true
        inertia: false
        CellGrid { cellWidth: 600; cellHeight: 400; rows: 1 }
    }
    Item { objectName: "Image_Left" }
    Item { objectName: "Image_Right" }
}
