import QtQuick
import Engine

// The card of a task, with its bar and its button.
Card {
    width: 628; height: 156

    Bar { objectName: "Sld_Task"; x: 452; y: 112; width: 156; height: 22 }
    TextButton {
        objectName: "Btn_Get"
        row: "TaskEntry.Get"
        x: 450; y: 24; width: 160; height: 78
        label.objectName: "Text_Get"
    }
    Picture { objectName: "Img_Final"; visible: false; x: 494; y: 26; width: 72; height: 72; sprite: "ui_check" }
}
