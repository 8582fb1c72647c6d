import QtQuick

Ept_Tip {
    label.row: "TipPanel.Disciple"
    label.color: Theme.gold
}
