import QtQuick
import Engine

Item {
    Sheet {
        titleRow: "TaskPanel.Title"
        closable: false

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            TabButton { objectName: "Btn_DailyTask"; row: "TaskPanel.Daily" }
            TabButton { objectName: "Btn_WillTask"; row: "TaskPanel.Will" }
            TabButton { objectName: "Btn_NewerTask"; row: "TaskPanel.Newer" }
        }
    }
}
