import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "LetterBookPanel.Title"
        height: 1040
        ScrollView {
            objectName: "LetterShow"
            anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
            Column { spacing: 20; topPadding: 20; bottomPadding: 20 }
        }
    }
}
