import QtQuick
import Engine

Item {
    component Wine: Item {
        width: 200; height: 196
        SinkButton {
            objectName: "Img_Material"
            anchors.fill: parent
            Card { anchors.fill: parent }
            Card { objectName: "Ept_Choice"; anchors.fill: parent; state: "selected" }
            Picture {
                objectName: "Img_Bg"
                x: 42; y: 18; width: 116; height: 116
                Picture { objectName: "Img_Wine"; anchors { fill: parent; margins: 10 } }
            }
            Label { objectName: "Text_Wine"; y: 142; width: 200; centred: true }
            Picture { objectName: "Img_CouldMakeWine"; x: 136; y: 8; width: 52; height: 52; sprite: "ui_check" }
        }
    }
    component Material: Item {
        width: 146; height: 200
        Picture {
            objectName: "Img_Bg"
            x: 15; width: 116; height: 116
            Picture { objectName: "Img_Property"; anchors { fill: parent; margins: 10 } }
            Picture { objectName: "Img_Plus"; anchors.centerIn: parent; sprite: "ui_plus" }
        }
        Label { objectName: "Text_Material"; y: 122; width: 146; size: 26; centred: true }
        Label { objectName: "Text_Owned"; row: "MakeWinePanel.Owned"; y: 158; width: 146; size: 22; centred: true }
    }

    Backdrop {}
    Sheet {
        titleRow: "MakeWinePanel.Title"
        height: 1040

        CellGrid {
            objectName: "WineList"
            width: 628
            cellWidth: 200; cellHeight: 196; columnSpacing: 14; rowSpacing: 12; columns: 3
            Wine {} Wine {} Wine {} Wine {} Wine {} Wine {}
        }
        Card {
            y: 420; width: 628; height: 290
            Label { objectName: "Text_Recipe"; row: "MakeWinePanel.Recipe"; y: 20; width: 628; centred: true }
            Row {
                x: 22; y: 80
                Material { objectName: "Ept_MakeWineMaterial1" }
                Material { objectName: "Ept_MakeWineMaterial2" }
                Material { objectName: "Ept_MakeWineMaterial3" }
                Material { objectName: "Ept_MakeWineMaterial4" }
            }
        }
        Label { row: "MakeWinePanel.Hint"; y: 724; width: 628; size: 24; centred: true; color: Theme.faded }
        Row {
            y: 780
            spacing: 6
            anchors.horizontalCenter: supply.horizontalCenter
            Picture { width: 44; height: 44; sprite: "icon_yuanbao" }
            Label { objectName: "Text_YuanBaoNum"; height: 44; size: 32 }
        }
        Label { row: "MakeWinePanel.Takes"; x: 330; y: 780; width: 278; height: 44; size: 24; centred: true; color: Theme.faded }
        TextButton { id: supply; objectName: "Btn_SupplyMaterial"; row: "MakeWinePanel.Supply"; x: 20; y: 832; width: 278; colour: "green" }
        TextButton { objectName: "Btn_MakeWine"; row: "MakeWinePanel.Make"; x: 330; y: 832; width: 278 }
    }
}
