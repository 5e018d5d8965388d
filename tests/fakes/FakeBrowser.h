// Stands in for the web browser while it lives: records the http and https pages the program
// opens through QDesktopServices (from any thread).
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QUrl>

class FakeBrowser : public QObject {
	Q_OBJECT
public:
	FakeBrowser();
	~FakeBrowser() override;

	QList<QUrl> pages() const;

public slots:
	void open(const QUrl &url);

private:
	mutable QMutex mMutex;
	QList<QUrl> mPages;
};
