import QtQuick
import Engine

// The two fighters of an ArenaScene, with their feet on the bottom of this box.
Item {
    id: ring
    readonly property int mine: 265
    readonly property int theirs: 485

    component Body: Figure { property int at; visible: false; x: at - 75; y: 50; width: 150; height: 250 }
    component Spark: Figure { property int at; figure: "Effect_Hit"; x: at - 80; y: 100; width: 160; height: 160 }
    component Shout: Label { y: 0; width: 340; height: 40; size: 26; shrinks: true; outlined: true; color: Theme.gold; elide: Text.ElideRight }

    objectName: "Anim_Fight"
    y: 250; width: 750; height: 300

    Body { objectName: "Fig_Enemy"; at: ring.theirs; mirrored: true }
    Body { objectName: "Fig_My"; at: ring.mine }
    Spark { objectName: "Fig_MySpark"; at: ring.mine + 30 }
    Spark { objectName: "Fig_EnemySpark"; at: ring.theirs - 30 }
    Shout { objectName: "Text_MyShout"; x: 15; horizontalAlignment: Text.AlignRight }
    Shout { objectName: "Text_EnemyShout"; x: 395 }
    Item { objectName: "Ept_MyHurt"; x: ring.theirs + 40; y: 150 }
    Item { objectName: "Ept_EnemyHurt"; x: ring.mine - 40; y: 150 }
}
