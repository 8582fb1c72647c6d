import QtQuick
import Engine

ConfirmSheet {
    name: "TalentTypeDetailPanel"
    acceptName: "Btn_Choice"
    sheetHeight: offer.visible ? 530 : 390

    Ept_TalentType { x: 160; y: 4 }
    Paragraph { objectName: "Text_Des"; x: 16; y: 146; width: 536 }
    Label { id: offer; objectName: "Text_Warning"; row: "ResetTalentPanel.Des"; y: 274; width: parent.width; size: 24; centred: true; color: Theme.vermilion }
}
