import QtQuick
import Engine

// The framed paper of a popup, with its plaque and Btn_Close. Children go inside the frame, in a box that
// is 72 narrower and 104 lower than the sheet.
Blocker {
    id: sheet
    property string titleRow
    property bool closable: true
    default property alias content: body.data

    anchors { centerIn: parent; verticalCenterOffset: 20 }
    width: 700; height: 1100

    Picture { anchors.fill: parent; sprite: "ui_sheet" }
    Item { id: body; anchors { fill: parent; margins: 36; topMargin: 68 } }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -34
        width: Math.max(340, title.implicitWidth + 120)
        sprite: "ui_plaque"
        Label {
            id: title
            objectName: "Text_Title"
            row: sheet.titleRow
            anchors.centerIn: parent
            size: Theme.titleSize
            color: Theme.paper
        }
    }
    SinkButton {
        objectName: "Btn_Close"
        visible: sheet.closable
        x: sheet.width - 66; y: -24
        width: 84; height: 84
        Picture { anchors.centerIn: parent; sprite: "ui_close" }
    }
}
