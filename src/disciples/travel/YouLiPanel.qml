import QtQuick
import Engine

Item {
    component Story: Paragraph { x: 28; y: 296; width: 572; height: 200; verticalAlignment: Text.AlignVCenter }
    component Action: TextButton { x: 194; y: 740 }

    Backdrop {}
    Sheet {
        titleRow: "YouLiPanel.Title"
        height: 940
        Card {
            width: parent.width; height: 272
            Picture { objectName: "Img_DiziPicture"; x: 10; y: 12; width: 220; height: 250 }
            Label { objectName: "Text_Name"; x: 244; y: 36; width: 360; size: Theme.nameSize; shrinks: true }
            Label { objectName: "Text_World"; row: "YouLiPanel.World"; x: 244; y: 100; color: Theme.vermilion }
            Paragraph { objectName: "Text_WorldDescription"; x: 244; y: 156; width: 360; size: 24; color: Theme.faded }
        }
        Picture { y: 286; width: parent.width; height: 220; sprite: "ui_inset" }
        Label { row: "YouLiPanel.Reward"; y: 520; width: parent.width; centred: true; color: Theme.faded }
        CellGrid { objectName: "Rewards"; y: 562; width: parent.width; columns: 4; cellWidth: 148; cellHeight: 160; centred: true }
        Item {
            objectName: "Ept_QiYu"
            Story { objectName: "Text_QiYu" }
            Action { objectName: "Btn_QiYu"; row: "YouLiPanel.Take" }
        }
        Item {
            objectName: "Ept_Task"
            Story { objectName: "Text_Task"; row: "YouLiPanel.Task" }
            Action { objectName: "Btn_Task"; row: "YouLiPanel.TaskButton"; label.objectName: "Text_BtnTask" }
        }
        Item {
            objectName: "Ept_Battle"
            Story { objectName: "Text_Battle"; width: 420 }
            Ept_PropertyDisciple { x: 470; y: 314 }
            Action { objectName: "Btn_BattleGiveUp"; row: "YouLiPanel.GiveUp"; colour: "green"; x: 50 }
            Action { objectName: "Btn_Battle"; row: "YouLiPanel.Fight"; x: 338 }
        }
    }
}
