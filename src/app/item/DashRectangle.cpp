/*
 * Draws the dotted outline and repaints on change: the setters emit a signal only for a new value,
 * and the constructor ties both signals to update().
 */
#include "DashRectangle.h"

#include "app/App.h"

#include <QPainter>

DashRectangle::DashRectangle(QQuickItem *parent) : QQuickPaintedItem(parent) {
	connect(this, &DashRectangle::radiusChanged, this, [this] { update(); });
	connect(this, &DashRectangle::colorChanged, this, [this] { update(); });
}

float DashRectangle::getRadius() const {
	return mRadius;
}

void DashRectangle::setRadius(float radius) {
	if (radius == mRadius) return;
	mRadius = radius;
	emit radiusChanged();
}

QColor DashRectangle::getColor() const {
	return mColor;
}

void DashRectangle::setColor(const QColor &color) {
	if (color == mColor) return;
	mColor = color;
	emit colorChanged();
}

void DashRectangle::paint(QPainter *painter) {
	// The pen follows the screen ratio, 4 wide at 1 and 6 at 1.5; without an App the ratio falls
	// back to 1.
	const float ratio = App::getInstance() ? App::getInstance()->getScreenRatio() : 1.0f;
	QPen pen(Qt::DotLine);
	pen.setColor(mColor);
	pen.setWidthF(4 * ratio);
	painter->setPen(pen);
	// Painted in the item's own coordinates: its outline starts at 0, 0, not at its position.
	painter->drawRoundedRect(QRectF(0, 0, int(width()), int(height())), mRadius, mRadius, Qt::AbsoluteSize);
}
