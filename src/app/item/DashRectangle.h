// A dotted rounded outline (the drop zone of the chat composer).
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

// Paints an outline only, with no fill, from two bindable properties. Until they are set the
// corners are square and the colour is an invalid QColor; setting either to a new value schedules
// a repaint.
class DashRectangle : public QQuickPaintedItem {
	Q_OBJECT
	Q_PROPERTY(float radius READ getRadius WRITE setRadius NOTIFY radiusChanged)
	Q_PROPERTY(QColor color READ getColor WRITE setColor NOTIFY colorChanged)
public:
	explicit DashRectangle(QQuickItem *parent = nullptr);

	float getRadius() const;
	void setRadius(float radius);
	QColor getColor() const;
	void setColor(const QColor &color);

	void paint(QPainter *painter) override;

signals:
	void radiusChanged();
	void colorChanged();

private:
	float mRadius = 0;
	QColor mColor;
};
