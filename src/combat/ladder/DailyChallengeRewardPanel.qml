import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "Ladder.Reward"
        width: 660; height: 620
        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; sprite: "Img_Treasure" }
        Label { objectName: "Text_Hint"; row: "Ladder.RewardHint"; y: 136; width: parent.width; height: 48; size: 26; centred: true; color: Theme.faded }
        Card {
            y: 196; width: parent.width; height: 196
            Row { objectName: "Ept_Reward"; anchors.centerIn: parent; spacing: 26 }
        }
        TextButton { objectName: "Btn_Reward"; row: "Ladder.Claim"; label.objectName: "Text_Reward"; anchors.horizontalCenter: parent.horizontalCenter; y: 420 }
    }
}
