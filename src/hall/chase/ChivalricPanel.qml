import QtQuick
import Engine

Item {
    id: page

    component Distance: Item {
        id: layer
        property string sprite
        property real rise
        Item { objectName: "Ept_Move1"; Picture { y: -layer.rise - height; sprite: layer.sprite } }
        Item { objectName: "Ept_Move2"; Picture { y: -layer.rise - height; sprite: layer.sprite } }
    }
    component Road: Item {
        Picture { x: -376; y: -440; sprite: "Chase_Road" }
        Item { objectName: "Trans_Scenery" }
    }
    component Runner: Figure { y: 170 - height; width: 171; height: 285; clipName: "run" }

    Blocker {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#dfe6cf" }
    }
    // The landscape is 750 wide, and grows to cover a wider screen.
    Item {
        anchors.centerIn: parent
        scale: Math.max(1, page.width / 750)

        Picture { x: 130; y: -520; sprite: "Chase_Sun" }
        Distance { objectName: "ChivalricPanelMove3"; sprite: "Chase_Mountains"; rise: 100 }
        Distance { objectName: "ChivalricPanelMove2"; sprite: "Chase_Wayside"; rise: 90 }
        Item {
            objectName: "ChivalricPanelMove1"
            Road { objectName: "Ept_Move1" }
            Road { objectName: "Ept_Move2" }
        }
        Item {
            objectName: "Trans_Animation"
            Runner { objectName: "BadMan"; x: 85; figure: "BadMan" }
            Runner { objectName: "ChaseRanger"; x: -290; figure: "ChaseRanger" }
            Picture { objectName: "Img_Hit"; visible: false; x: 20; y: -90; sprite: "Chase_Hit" }
        }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104; width: 340
        sprite: "ui_plaque"
        Label { row: "ChivalricPanel.Title"; anchors.centerIn: parent; size: Theme.titleSize; color: Theme.paper }
    }
    SinkButton {
        objectName: "Btn_Close"
        x: parent.width - 108; y: 100; width: 84; height: 84
        Picture { anchors.centerIn: parent; sprite: "ui_close" }
    }
    Item {
        x: parent.width / 2; y: 250
        Picture {
            objectName: "Ept_GuestTalk"
            visible: false
            y: -46; width: 620; height: 92
            sprite: "ui_bubble"
            Label {
                objectName: "Text_Talk"
                anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 18 }
                size: 26; centred: true; shrinks: true
            }
        }
    }

    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 680; height: 250

        Label { row: "ChivalricPanel.Hint"; y: 22; width: parent.width; centred: true; size: 26 }
        SinkButton {
            objectName: "Btn_AddPower"
            x: 32; y: 88; width: 250; height: 84
            Picture { anchors { fill: parent; topMargin: 10; bottomMargin: 10 } sprite: "ui_pill" }
            Picture { x: 4; y: 6; width: 72; height: 72; sprite: "Property_7" }
            Label { objectName: "Text_RemindedPower"; anchors.centerIn: parent; size: Theme.nameSize; color: Theme.paper }
            Picture { x: 196; y: 22; width: 40; height: 40; sprite: "ui_plus" }
            Ept_RedPoint { detail: "ChivalricFree" }
        }
        Label { row: "ChivalricPanel.Cost"; x: 32; y: 192; width: 250; centred: true; size: Theme.smallSize; color: Theme.faded }
        TextButton {
            objectName: "ChaseEvent"; row: "ChivalricPanel.Text_Chase"
            x: 330; y: 76; width: 310; height: 108
            label { objectName: "Text_Chase"; size: Theme.titleSize }
            Ept_RedPoint { detail: "ChivalricUse" }
        }
        Label { row: "ChivalricPanel.Hold"; x: 330; y: 192; width: 310; centred: true; size: Theme.smallSize; color: Theme.faded }
    }
}
