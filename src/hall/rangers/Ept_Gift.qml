import QtQuick
import Engine

Item {
    width: 306; height: 226

    SinkButton {
        objectName: "Button"
        anchors.fill: parent
        Card { anchors.fill: parent }
        Ept_PropertyGot { objectName: "Ept_PropertyGot"; x: 22; y: 24; named: false }
        Label { objectName: "Text_Gift"; x: 152; y: 30; width: 144; height: 44; size: 32; shrinks: true }
        Picture { x: 152; y: 88; width: 36; height: 36; sprite: "Ranger_Heart" }
        Label { objectName: "Text_Exp"; row: "Ept_Gift.Text_Exp"; x: 194; y: 88; height: 36; color: Theme.vermilion }
        Label { objectName: "Text_Num"; row: "Ept_Gift.Text_Num"; y: 166; width: 306; centred: true; color: Theme.faded }
    }
}
