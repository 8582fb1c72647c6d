import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "WuGuanTaskPanel.Title"
        height: 1090

        ReputationBar { width: 530 }
        RoundButton { objectName: "Btn_ReputationDetail"; x: 540; y: 14; width: 80; glyph: "glyph_help" }
        Picture {
            y: 120; width: parent.width; height: 180
            sprite: "ui_inset"
            Label { objectName: "Text_Stage"; row: "WuGuanTaskPanel.Stage"; x: 24; y: 18; size: 32 }
            Label { objectName: "Text_StageProgress"; row: "WuGuanTaskPanel.Progress"; x: 450; y: 24; width: 160; size: 24; centred: true; color: Theme.faded }
            RewardCells { x: 24; y: 72; cellSize: 90 }
            TextButton { objectName: "Btn_TaskStageReward"; row: "WuGuanTaskPanel.Take"; x: 450; y: 78; width: 160; height: 78 }
        }
        ScrollView {
            objectName: "Tasks"
            y: 316; width: parent.width; height: parent.height - y
            CellGrid { objectName: "Trans_Tasks"; width: 628; columns: 1; cellWidth: 628; cellHeight: 156; rowSpacing: 10 }
        }
    }
    Item { objectName: "Trans_Fly"; anchors.fill: parent }
}
