import QtQuick
import Engine

Blocker {
    // Where a card comes to rest; its child flies there.
    component Place: Item {
        width: 104; height: width
        Item {
            width: parent.width; height: width
            DrawLight { anchors.centerIn: parent; transformOrigin: Item.Center; scale: parent.width / 104 }
            Picture { objectName: "Img_Card"; anchors.fill: parent }
        }
    }
    component Offer: TextButton {
        id: offer
        property string costName
        property alias dot: point.detail

        y: 1190; width: 290; height: 96
        Ept_RedPoint { id: point }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66; width: 170; height: 56
            sprite: "ui_pill"
            TextAdapt { objectName: offer.costName; icon: "icon_yuanbao"; anchors.centerIn: parent }
        }
    }

    Picture { anchors.fill: parent; sprite: "draw_backdrop"; mode: Picture.Cover }
    Item {
        anchors.centerIn: parent
        width: 750; height: 1334

        StallPurse { textName: "Text_Ingots"; icon: "icon_yuanbao"; x: 20; y: 26 }
        SinkButton {
            objectName: "Btn_Leave"
            x: 652; y: 12; width: 84; height: 84
            Picture { anchors.centerIn: parent; sprite: "ui_close" }
        }
        Picture {
            x: 205; y: 120
            sprite: "ui_plaque"
            Label { row: "MysteryMenPanel.Draw"; anchors.centerIn: parent; size: Theme.titleSize; color: Theme.paper }
        }
        Picture { x: 119; y: 540; sprite: "ui_rays"; opacity: 0.45 }
        Picture { objectName: "Img_Chest"; sprite: "draw_chest"; x: 175; y: 680 }
        Item {
            objectName: "DrawOne"
            visible: false
            Place { objectName: "Img_DrawOne"; x: 285; y: 350; width: 180 }
        }
        Item {
            objectName: "DrawTen"
            visible: false
            Place { objectName: "Img_DrawTwo1"; x: 173; y: 260 }
            Place { objectName: "Img_DrawTwo2"; x: 323; y: 260 }
            Place { objectName: "Img_DrawTwo3"; x: 473; y: 260 }
            Place { objectName: "Img_DrawTwo4"; x: 98; y: 400 }
            Place { objectName: "Img_DrawTwo5"; x: 248; y: 400 }
            Place { objectName: "Img_DrawTwo6"; x: 398; y: 400 }
            Place { objectName: "Img_DrawTwo7"; x: 548; y: 400 }
            Place { objectName: "Img_DrawTwo8"; x: 173; y: 540 }
            Place { objectName: "Img_DrawTwo9"; x: 323; y: 540 }
            Place { objectName: "Img_DrawTwo10"; x: 473; y: 540 }
        }
        Label { row: "DrawLifeExperiencePanel.Hint"; y: 1050; width: parent.width; centred: true; outlined: true }
        Offer { objectName: "Btn_DrawOnce"; row: "DrawLifeExperiencePanel.One"; costName: "Text_OneCost"; dot: "ZhenYiDrawOne"; colour: "green"; x: 60 }
        Offer { objectName: "Btn_DrawTen"; row: "DrawLifeExperiencePanel.Ten"; costName: "Text_TenCost"; dot: "ZhenYiDrawTen"; x: 400 }
    }
    Item {
        objectName: "RewardPanel"
        visible: false
        anchors.fill: parent

        Backdrop { objectName: "Btn_Outside" }
        Sheet {
            titleRow: "DrawLifeExperiencePanel.Rewards"
            height: rewards.height + 224
            CellGrid { id: rewards; objectName: "Rewards"; columns: 4; centred: true; cellWidth: 157; cellHeight: 164 }
            TextButton { objectName: "Btn_Take"; row: "DrawLifeExperiencePanel.Take"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } }
        }
    }
}
