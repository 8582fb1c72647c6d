import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "DiscipleLevelUpdatePanel.Title"
        width: 620; height: 540
        Card {
            width: parent.width; height: 210
            Ept_PropertyDisciple { x: 60; y: 24 }
            Label { objectName: "Text_Level"; row: "Common.Level"; x: 230; width: 220; height: 210; size: 72; centred: true; color: Theme.vermilion }
            Picture { objectName: "Ept_Update"; visible: false; x: 440; y: 100; width: 72; height: 72; sprite: "arrow_up" }
        }
        Label { row: "DiscipleLevelUpdatePanel.Hint"; y: 226; width: parent.width; size: 24; centred: true; color: Theme.faded }
        Bar {
            objectName: "Sld_Process"
            x: 24; y: 272; width: 500; height: 40
            Label { objectName: "Text_Process"; row: "DiscipleLevelUpdatePanel.Process"; anchors.centerIn: parent; size: 26; outlined: true }
        }
        TextButton { objectName: "Btn_Update"; row: "AllThings.Upgrade"; x: 154; y: 342 }
    }
}
