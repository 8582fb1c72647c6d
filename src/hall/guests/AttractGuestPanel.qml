import QtQuick
import Engine

Item {
    component Passer: Figure { y: 176; clipName: "idle" }

    Backdrop {}
    Sheet {
        titleRow: "AttractGuestPanel.Text_Title"
        width: 640; height: 800

        Item {
            width: parent.width; height: 340
            clip: true
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -350; sprite: "Place_Hall" }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 65; sprite: "Place_HallGate" }
            Label { row: "Game.Title"; y: 128; width: parent.width; height: 34; centred: true; color: Theme.gold }
            Passer { x: 40; figure: "womanskeletondata"; skin: "guest2" }
            Passer { x: 130; y: 186; figure: "manskeletondata"; skin: "guest5" }
            Passer { x: 240; y: 180; figure: "Speaker_2"; clipName: "cheer" }
            Passer { x: 350; y: 186; figure: "womanskeletondata"; skin: "guest7"; mirrored: true }
            Passer { x: 440; figure: "manskeletondata"; skin: "guest3"; mirrored: true }
            Rectangle { anchors.fill: parent; color: "transparent"; border { width: 3; color: Theme.ink } }
        }
        Paragraph { row: "AttractGuestPanel.Hint"; x: 8; y: 356; width: parent.width - 16; size: 26 }
        Bar { objectName: "Sld_AttractGuest"; y: 452; width: parent.width; height: 34; colour: "gold" }
        Label {
            objectName: "Text_AttractGuest"; row: "AttractGuestPanel.Text_AttractGuest"
            y: 494; width: parent.width; centred: true; size: 26; color: Theme.faded
        }
        TextButton {
            objectName: "Btn_SeeAd"; row: "AttractGuestPanel.Btn_SeeAd"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 552; width: 360; height: 92
        }
        Label {
            objectName: "Text_RemindTime"; row: "AttractGuestPanel.Text_RemindTime"
            y: 652; width: parent.width; centred: true; size: 24
        }
    }
}
