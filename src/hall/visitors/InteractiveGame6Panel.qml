import QtQuick
import Engine

GuestSheet {
    titleRow: "InteractiveGame6Panel.Title"
    gameHeight: 720

    ScrollView {
        objectName: "Goods"
        width: parent.width; height: 640
        CellGrid { width: parent.width; columns: 3; cellWidth: 208; cellHeight: 320 }
    }
    Label { objectName: "Text_Time"; row: "InteractiveGame6Panel.Left"; y: 644; width: parent.width; centred: true }
    Label { row: "InteractiveGame.Leaves"; y: 686; width: parent.width; size: 24; centred: true; color: Theme.faded }
}
