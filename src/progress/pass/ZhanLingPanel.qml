import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ZhanLingPanel.Title"

        Row {
            spacing: 14
            TabButton { objectName: "Btn_Daily"; row: "ZhanLingPanel.Daily"; width: 200; Ept_RedPoint { detail: "DailyTask" } Ept_RedPoint { detail: "DailyTaskTreasure" } }
            TabButton { objectName: "Btn_Weekly"; row: "ZhanLingPanel.Weekly"; width: 200; Ept_RedPoint { detail: "WeeklyTask" } Ept_RedPoint { detail: "WeeklyTaskTreasure" } }
            TabButton { objectName: "Btn_Levels"; row: "ZhanLingPanel.Levels"; width: 200; Ept_RedPoint { detail: "BuyZhanLing" } }
        }
        Item {
            anchors { fill: parent; topMargin: 90 }
            ZhanLingTaskPage { objectName: "ZhanLingDailyTaskPanel"; visible: false; anchors.fill: parent }
            ZhanLingTaskPage { objectName: "ZhanLingWeeklyTaskPanel"; visible: false; anchors.fill: parent }
            BuyZhanLingPanel { objectName: "BuyZhanLingPanel"; visible: false; anchors.fill: parent }
        }
    }
}
