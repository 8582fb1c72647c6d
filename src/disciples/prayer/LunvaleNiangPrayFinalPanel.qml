import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "LunvaleNiangPrayFinalPanel.Title"
        width: 620; height: rows.height + 170

        CellGrid { id: rows; objectName: "Disciples"; width: 548; cellWidth: 548; cellHeight: 190; rowSpacing: 12; columns: 1 }
        Label { row: "LunvaleNiangPrayFinalPanel.Hint"; y: rows.height + 20; width: 548; size: 24; centred: true; color: Theme.faded }
    }
}
