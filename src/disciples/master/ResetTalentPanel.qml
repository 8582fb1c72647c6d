import QtQuick
import Engine

ConfirmSheet {
    name: "ResetTalentPanel"
    acceptName: "Btn_Reset"
    sheetHeight: 370

    Paragraph { row: "ResetTalentPanel.Des"; y: 24; width: parent.width; centred: true }
    TextAdapt { icon: "icon_yuanbao"; objectName: "Text_Cost"; anchors.horizontalCenter: parent.horizontalCenter; y: 90 }
}
