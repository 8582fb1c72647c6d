import QtQuick
import Engine

ConfirmSheet {
    name: "ChangeWuGuanNamePanel"
    acceptName: "Btn_Confirm"
    sheetHeight: 400

    InputField { objectName: "IF_ChangeName"; hintRow: "ChangeWuGuanNamePanel.Hint"; x: 44; y: 24; width: 480 }
    Label { objectName: "Text_Free"; row: "ZhangMenPanel.Free"; y: 126; width: parent.width; centred: true; color: Theme.jade }
    TextAdapt { icon: "icon_yuanbao"; objectName: "Text_Cost"; anchors.horizontalCenter: parent.horizontalCenter; y: 126 }
}
