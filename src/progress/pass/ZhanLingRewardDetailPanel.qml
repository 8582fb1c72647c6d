import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ZhanLingRewardDetailPanel.Title"
        width: 640; height: 470

        Label { objectName: "Text_Need"; row: "ZhanLingRewardDetailPanel.Need"; y: 12; width: parent.width; centred: true; color: Theme.faded }
        RewardCells { y: 76; anchors.horizontalCenter: parent.horizontalCenter; cellSize: 112; named: true }
        TextButton { objectName: "Btn_Get"; row: "ZhanLingRewardDetailPanel.Get"; y: 264; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
