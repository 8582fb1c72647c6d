import QtQuick
import Engine

// A question with a way out and a way on.
Item {
    id: popup
    property string name
    property string declineName: "Btn_GiveUp"
    property string acceptName
    property alias sheetHeight: sheet.height
    default property alias content: body.data

    anchors.fill: parent

    Backdrop {}
    Sheet {
        id: sheet
        titleRow: popup.name + ".Title"
        width: 640; height: 560
        Item { id: body; anchors { fill: parent; bottomMargin: 104 } }
        TextButton { objectName: popup.declineName; row: "Common.Cancel"; colour: "green"; x: 24; y: parent.height - 92 }
        TextButton { objectName: popup.acceptName; row: popup.name + ".Accept"; x: 304; y: parent.height - 92 }
    }
}
