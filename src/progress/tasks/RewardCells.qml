import QtQuick
import Engine

// A row of up to four rewards.
Row {
    id: cells
    property int cellSize: 80
    property bool named: false

    objectName: "Ept_Reward"
    spacing: named ? 36 : 10
    Ept_PropertyGot { width: cells.cellSize; named: cells.named }
    Ept_PropertyGot { width: cells.cellSize; named: cells.named }
    Ept_PropertyGot { width: cells.cellSize; named: cells.named }
    Ept_PropertyGot { width: cells.cellSize; named: cells.named }
}
