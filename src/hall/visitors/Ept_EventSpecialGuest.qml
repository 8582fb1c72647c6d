import QtQuick

VisitorIcon { row: "Ept_EventSpecialGuest.Game"; face: "ui_button_green" }
