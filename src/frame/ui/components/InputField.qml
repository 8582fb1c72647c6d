import QtQuick
import Engine

// A line that the player types in, showing the text of `hintRow` while empty. The code holds it as a TextField.
FieldBase {
    id: field
    property string hintRow

    width: 400; height: 76
    input: line

    Picture { anchors.fill: parent; sprite: "ui_field" }
    Label { row: field.hintRow; anchors.fill: line; visible: !line.text && !line.activeFocus; color: Theme.faded }
    TextInput {
        id: line
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        clip: true
        color: Theme.ink
        font { family: Theme.font; bold: true; pixelSize: 32; hintingPreference: Font.PreferNoHinting }
        verticalAlignment: TextInput.AlignVCenter
        onAccepted: field.endEditing()
    }
}
