import QtQuick
import Engine

// A place in a scene cell: `at` is measured from the cell's centre, with y up.
Item {
    property point at

    x: at.x - width / 2; y: -at.y - height / 2
}
