import QtQuick
import Engine

Item {
    component Cells: CellGrid {
        width: 608
        columns: 4
        cellWidth: 152; cellHeight: 168
    }

    Backdrop { opacity: sheet.visible ? 1 : 0.35 }
    Sheet {
        id: sheet
        objectName: "Ept_ClickToClose"
        titleRow: "RewardDetailPanel.Title"
        width: 680; height: 236 + lead + (many.visible ? many.height : few.height)
        // Room for the line that says why, when there is one.
        readonly property int lead: why.visible ? why.height + 12 : 0

        Label {
            id: why
            objectName: "Text_Why"
            visible: false
            y: 4; width: 608; height: 72
            size: 26; centred: true; wrapMode: Text.Wrap; color: Theme.faded
        }
        Cells { id: few; objectName: "ClickRewardLess"; y: 12 + sheet.lead; centred: true }
        ScrollView {
            id: many
            objectName: "ClickReward"
            y: 12 + sheet.lead; width: 608; height: 580
            Cells {}
        }
        TextButton {
            objectName: "Btn_Take"
            row: "RewardDetailPanel.Take"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        }
    }
    Item {
        objectName: "Ept_FastToClose"
        width: 680; height: 200
        Rectangle {
            anchors { fill: strip; margins: -20; topMargin: -76 }
            radius: 24
            color: "#e63a2a22"
            border { color: Theme.gold; width: 3 }
            Label { row: "RewardDetailPanel.Title"; y: 16; width: parent.width; size: Theme.nameSize; centred: true; color: Theme.gold }
        }
        Cells { id: strip; objectName: "FastRewardLess"; anchors.centerIn: parent; centred: true }
    }
}
