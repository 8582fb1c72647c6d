import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ZhenYiExchangePanel.Title"
        width: 620; height: 490
        Card {
            width: parent.width; height: 210
            Ept_PropertySkill { x: 36; y: 24; width: 128 }
            Label { objectName: "Text_Effect"; row: "Arts.Stat"; x: 206; y: 28; size: Theme.nameSize; color: Theme.vermilion }
            Label { objectName: "Text_Time"; row: "ZhenYiExchangePanel.Time"; x: 206; y: 92 }
            Label { row: "ZhenYiExchangePanel.Hint"; x: 206; y: 146; size: 24; color: Theme.faded }
        }
        TextAdapt { objectName: "Text_Cost"; anchors.horizontalCenter: buy.horizontalCenter; y: 238 }
        TextButton { objectName: "Btn_GiveUp"; row: "Arts.Think"; colour: "green"; x: 16; y: 288 }
        TextButton { id: buy; objectName: "Btn_Exchange"; row: "ZhenYiExchangePanel.Buy"; x: 292; y: 288 }
    }
}
