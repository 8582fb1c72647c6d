import QtQuick
import Engine

ConfirmSheet {
    name: "ThreeDiscipleSeatLessPanel"
    declineName: "Btn_Giveup"
    acceptName: "Btn_Continue"
    sheetHeight: 460

    Picture { y: 30; width: 176; height: 200; sprite: "BS_2" }
    Paragraph { row: "ThreeDiscipleSeatLessPanel.Des"; x: 184; y: 40; width: 370 }
}
