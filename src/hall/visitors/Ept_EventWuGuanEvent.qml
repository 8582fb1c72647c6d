import QtQuick

VisitorIcon { row: "Ept_EventWuGuanEvent.Name"; face: "ui_button_red" }
