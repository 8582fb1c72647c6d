import QtQuick
import Engine

// The two fighters of an ArenaScene, with their feet on the bottom of this box.
Item {
    id: ring
    readonly property int mine: 265
    readonly property int theirs: 485

    component Body: Figure { property int at; visible: false; x: at - 75; y: 50; width: 150; height: 250 }
    component Spark: Figure { property int at; figure: "Effect_Hit"; x: at - 50; y: 160; width: 100; height: 100 }
    component Shout: InkTag { y: 6; size: 24; color: Theme.gold }

    objectName: "Anim_Fight"
    y: 250; width: 750; height: 300

    Body { objectName: "Fig_Enemy"; at: ring.theirs; mirrored: true }
    Body { objectName: "Fig_My"; at: ring.mine }
    Spark { objectName: "Fig_MySpark"; at: ring.mine + 30 }
    Spark { objectName: "Fig_EnemySpark"; at: ring.theirs - 30 }
    Shout { objectName: "Text_MyShout"; x: Math.min(ring.mine - width / 2, 360 - width) }
    Shout { objectName: "Text_EnemyShout"; x: Math.max(ring.theirs - width / 2, 390) }
    Item { objectName: "Ept_MyHurt"; x: ring.theirs + 70; y: 190 }
    Item { objectName: "Ept_EnemyHurt"; x: ring.mine - 70; y: 190 }
}
