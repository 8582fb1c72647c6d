import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "JingJieUpdatePanel.Title"
        width: 620; height: 640
        Card {
            width: parent.width; height: 210
            Ept_PropertyDisciple { x: 40; y: 24 }
            Label { objectName: "Text_Realm"; row: "JingJieUpdatePanel.Realm"; x: 200; y: 50; width: 330; size: 40; centred: true; color: Theme.vermilion }
            Row { objectName: "Stars"; x: 365 - width / 2; y: 120 }
        }
        Ept_PropertyGot { objectName: "Ept_PropertyGot"; x: 50; y: 244 }
        Label { objectName: "Text_Owned"; row: "JingJieUpdatePanel.Owned"; x: 210; y: 244 }
        Paragraph { row: "JingJieUpdatePanel.Hint"; x: 210; y: 292; width: 330; size: 24; color: Theme.faded }
        TextButton { objectName: "Btn_Update"; row: "AllThings.Break"; x: 154; y: 440 }
    }
}
