// An invisible painted item that repaints on every frame its window draws and publishes how many
// frames were drawn in the last second (smoothed with the count before it).
#pragma once

#include <QQuickPaintedItem>
#include <deque>
#include <functional>

class FPSCounter : public QQuickPaintedItem {
	Q_OBJECT
	Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
public:
	explicit FPSCounter(QQuickItem *parent = nullptr);

	Q_INVOKABLE int fps() const;
	// Counts a frame and asks for the next one; nothing while hidden. Draws nothing. Called in
	// the render thread: the count is announced in the item's own thread.
	void paint(QPainter *painter) override;

	// Milliseconds since the epoch; tests give a clock of their own.
	using Clock = std::function<qint64()>;
	void setClock(Clock clock);

signals:
	void fpsChanged(int fps);

private:
	// Whether the announced count changed.
	bool countFrame();

	int mFps = 0;
	int mPreviousCount = 0;
	std::deque<qint64> mFrameTimes;
	Clock mClock;
};
