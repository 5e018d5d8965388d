// Gives the heap's free pages back to the system once a window has gone idle after drawing.
// Making a page, loading the directory or a conversation's history frees much of what it
// allocated, and the C library keeps freed pages in the process until it is told to return them.
// A trim is done only when enough is free, so that the frames of a blinking cursor cost one look
// at the heap's figures rather than a trim.
#pragma once

#include <QObject>
#include <QTimer>

class QQuickWindow;

class IdleHeapTrim : public QObject {
	Q_OBJECT
public:
	// Watches window's frames; made as its child, gone with it.
	explicit IdleHeapTrim(QQuickWindow *window);

	// Quiet time after the last frame before the heap is looked at.
	void setIdleMs(int ms);
	// The free heap, in bytes, from which a trim is done.
	void setThreshold(qint64 bytes);
	// Free bytes the allocator holds; -1 where it does not tell.
	static qint64 freeHeapBytes();

signals:
	void trimmed();

private:
	void trimIfWorthIt();

	QTimer mIdle;
	qint64 mThreshold;
};
