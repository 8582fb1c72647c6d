import QtQuick
import Engine

// The usual button: "red" acts, "green" selects, and it is grey while it cannot be pressed. The code may
// also call SetLook with one of the three colours. `label.objectName` gives the text another name.
SinkButton {
    id: button
    property string row
    property string colour: "red"
    property string face: state || (interactable ? colour : "grey")
    property alias label: caption

    width: 240; height: 84

    Picture { objectName: "Img_Face"; anchors.fill: parent; sprite: "ui_button_" + button.face }
    Label {
        id: caption
        objectName: "Text_Label"
        row: button.row
        anchors { fill: parent; leftMargin: 12; rightMargin: 12; bottomMargin: 8 }
        size: 30
        centred: true
        shrinks: true
        color: Theme.paper
    }
}
