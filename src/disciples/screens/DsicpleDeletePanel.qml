import QtQuick
import Engine

ConfirmSheet {
    name: "DsicpleDeletePanel"
    acceptName: "Btn_Delete"

    Ept_PropertyDisciple { x: 218; y: 8 }
    Paragraph { objectName: "Text_Des"; row: "DsicpleDeletePanel.Des"; x: 20; y: 200; width: 528; centred: true }
}
