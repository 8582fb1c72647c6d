import QtQuick
import Engine

Sheet {
    titleRow: "DownloadPanel.Title"
    closable: false
    width: 600; height: 420

    Paragraph {
        objectName: "Text_Notice"
        width: parent.width; height: 200
        centred: true
        verticalAlignment: Text.AlignVCenter
    }
    TextButton {
        objectName: "Btn_Confirm"
        row: "Common.Confirm"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
    }
}
