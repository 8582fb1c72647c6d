/*
 * Plays clips on a figure and draws the resulting pose. Play puts a clip into the player and
 * subscribes to the frame loop; each frame moves the player on, asks for a repaint and emits what
 * happened. When the item is drawn, updatePaintNode has ForEachPiece work out the pose and place
 * each piece. With Qt's software renderer the figure is a single node that paints the pieces, and
 * otherwise a small subtree per piece. The skin and the player point into the figure's data, so
 * both are reset when that data changes.
 */
#include "engine/figure/FigureItem.h"

#include <QSGNode>
#include <QSGRendererInterface>

#include "engine/scene/NodeState.h"
#include "engine/scene/StageWindow.h"
#include "engine/system/Loop.h"
#include "engine/ui/PaintedPieces.h"
#include "engine/ui/SpriteNode.h"

namespace wuguan {
namespace {

// One piece in the scene graph.
struct PieceNode : QSGTransformNode {
  // Qt's nodes belong to their parent by default, so deleting this one deletes the opacity and
  // sprite nodes too.
  PieceNode() {
    appendChildNode(opacity);
    opacity->appendChildNode(sprite);
  }

  QSGOpacityNode* opacity = new QSGOpacityNode;
  SpriteNode* sprite = new SpriteNode;
};

// From a piece's joint to its parent's, in Qt's coordinates.
QTransform ToParent(const FigureData::Pose& pose) {
  // The data has y up and angles anticlockwise while Qt has y down, hence the two minus signs. A
  // point is scaled first, then turned, then moved.
  return QTransform::fromTranslate(pose.x, -pose.y).rotate(-pose.rotation).scale(pose.scaleX, pose.scaleY);
}

}  // namespace

FigureItem::FigureItem() {
  setFlag(ItemHasContents);
  setTransformOrigin(Bottom);
  connect(this, &FigureItem::changed, this, &QQuickItem::update);
  connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

void FigureItem::SetFigure(const QString& name) {
  // Setting the same name again keeps the running clip, but a figure that failed to load is tried
  // again.
  if (std::exchange(figure_, name) == name && data_) return;
  data_ = FigureData::Load(name.toStdString());
  skin_ = nullptr;
  player = {};
  if (data_) setImplicitSize(data_->size.x, data_->size.y);
  update();
}

void FigureItem::SetSkin(const QString& name) {
  skinName_ = name;
  // While the item is being created, the skin may be set before the figure. The name is kept and
  // componentComplete applies it once the properties are in.
  if (!data_ || !isComponentComplete()) return;
  const auto found = data_->skins.find(name.toStdString());
  skin_ = found == data_->skins.end() ? nullptr : &found->second;
  if (!skin_ && !name.isEmpty()) Log::Fault("人物{}缺少皮肤{}", figure_.toStdString(), name.toStdString());
  update();
}

void FigureItem::Play(std::string_view clip, bool loop, std::optional<float> queuedAfter) {
  if (!data_) return;
  const auto found = data_->clips.find(clip);
  if (found == data_->clips.end()) return Log::Fault("人物{}缺少动作{}", figure_.toStdString(), clip);
  ClipPlayer::Entry entry{found->first, &found->second, loop, queuedAfter.value_or(0)};
  queuedAfter ? player.Queue(std::move(entry)) : player.Play(std::move(entry));
  update();

  // Ends the subscription of an earlier Play, so the clip is not advanced twice in a frame.
  frames_.Renew();
  Loop::Current().OnFrame(frames_.Life(), [this, state = NodeState::Of(this).get()](float seconds) {
    if (state->activeInHierarchy) Advance(seconds * speed, *state);
  });
}

void FigureItem::componentComplete() {
  QQuickItem::componentComplete();
  SetSkin(skinName_);
  if (!firstClip_.isEmpty()) Play(firstClip_.toStdString(), true, std::nullopt);
}

void FigureItem::Advance(float seconds, NodeState& state) {
  // The pose is worked out only for a frame that is drawn.
  if (player.AdvanceQuietly(seconds)) return state.RepaintLater();
  const auto notices = player.Advance(seconds);
  // The subscription is dropped before the notices go out, so a listener that plays another clip
  // makes a fresh one that is not cancelled here.
  if (!player.Playing()) frames_.Renew();
  if (seconds > 0) state.RepaintLater();
  for (const auto& notice : notices) noticed.Emit(notice);
}

void FigureItem::ForEachPiece(const std::function<void(const Sprite* sprite, const QTransform& toItem,
                                                       const QRectF& box, float opacity)>& visit) const {
  // The smaller ratio keeps the proportions: a 100 by 100 figure in a box 300 wide and 200 high is
  // scaled by 2, not 3.
  const qreal fit = std::min(width() / data_->size.x, height() / data_->size.y);
  // Puts the figure's origin at the middle of the bottom edge, so mirroring turns it about its
  // feet.
  const auto toItem = QTransform::fromTranslate(width() / 2, height()).scale(mirrored_ ? -fit : fit, fit);
  const auto poses = data_->PoseAt(player.Current().clip, player.Time());
  // A parent comes before its children, so each piece starts from its parent's finished transform.
  std::vector<QTransform> toFeet(data_->pieces.size());
  std::vector<float> opacities(data_->pieces.size());
  for (std::size_t i = 0; i < data_->pieces.size(); ++i) {
    const int parent = data_->pieces[i].parent;
    toFeet[i] = ToParent(poses[i]);
    opacities[i] = poses[i].opacity;
    if (parent >= 0 && static_cast<std::size_t>(parent) < i) {
      // Qt applies the left factor first, so the piece's own pose comes before its parent's.
      toFeet[i] *= toFeet[parent];
      opacities[i] *= opacities[parent];
    } else {
      // A parent listed after its child has no finished transform yet, so the chain of joints is
      // walked up to the root, from the poses themselves.
      for (int joint = parent; joint >= 0; joint = data_->pieces[joint].parent) {
        toFeet[i] *= ToParent(poses[joint]);
        opacities[i] *= poses[joint].opacity;
      }
    }
    const Sprite* sprite = skin_ ? (*skin_)[i] : data_->pieces[i].sprite;
    const Vec2 size = sprite ? sprite->size : Vec2{};
    const Vec2 pivot = data_->pieces[i].pivot;
    // The pivot is measured from the bottom left but the box from the top left, with the joint at
    // 0, 0. A 40 by 20 sprite with pivot 0.5, 0.25 has its corner at -20, -15.
    visit(sprite, toFeet[i] * toItem, {-pivot.x * size.x, (pivot.y - 1) * size.y, size.x, size.y},
          opacities[i]);
  }
}

QSGNode* FigureItem::updatePaintNode(QSGNode* root, UpdatePaintNodeData*) {
  const bool shown = data_ && isVisible();
  const bool painted = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  // A node left from the other way of drawing, or from a figure with another number of pieces,
  // cannot be reused and is rebuilt.
  const bool fits = root && (painted ? root->type() == QSGNode::RenderNodeType
                                     : root->childCount() == std::ssize(data_->pieces));
  if (root && (!shown || !fits)) delete std::exchange(root, nullptr);
  if (!shown) return nullptr;

  if (painted) {
    // The whole figure is one node that paints its pieces itself.
    auto* figure = root ? static_cast<PaintedPieces*>(root) : new PaintedPieces(*window());
    std::vector<PaintedPieces::Piece> pieces;
    QRectF bounds;
    TextureCache& pictures = StageWindow::Of(*this).textures;
    ForEachPiece([&](const Sprite* sprite, const QTransform& toItem, const QRectF& box, float opacity) {
      // Leaving a piece out is possible here because the list is built afresh; the subtree below
      // needs one child per piece, even for a piece without a sprite.
      if (!sprite || opacity <= 0) return;
      auto [picture, inked] = pictures.Picture(*sprite, grey_, tint_);
      if (!picture || inked.isEmpty()) return;
      // Only the inked part of the piece: the clear margins of a turned piece would cost as much to smooth
      // and blend as the rest, and would widen what the figure repaints as it moves.
      auto piece = PaintedPieces::Piece{std::move(picture), toItem, box, {}, opacity}.Narrowed(inked);
      bounds |= toItem.mapRect(piece.box);
      pieces.push_back(std::move(piece));
    });
    // A pixel round it for the smoothing of the edges.
    figure->Update(std::move(pieces), bounds.adjusted(-1, -1, 1, 1));
    return figure;
  }

  if (!root) {
    root = new QSGTransformNode;
    for (std::size_t i = 0; i < data_->pieces.size(); ++i) root->appendChildNode(new PieceNode);
  }
  QSGNode* child = root->firstChild();
  ForEachPiece([&](const Sprite* sprite, const QTransform& toItem, const QRectF& box, float opacity) {
    auto& piece = static_cast<PieceNode&>(*child);
    piece.setMatrix(toItem);
    piece.opacity->setOpacity(opacity);
    piece.sprite->Show(*this, sprite, box, grey_, tint_);
    // The children were added in the order of the pieces, which is also the order of the visits,
    // so the two advance together.
    child = child->nextSibling();
  });
  return root;
}

}  // namespace wuguan
