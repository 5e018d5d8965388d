// Stands in for the desktop: records the local files it is asked to open (from any thread).
#pragma once

#include <QDesktopServices>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace orvelle::test {

class UrlCatcher : public QObject {
	Q_OBJECT
public:
	UrlCatcher() {
		QDesktopServices::setUrlHandler("file", this, "open");
	}
	~UrlCatcher() override {
		QDesktopServices::unsetUrlHandler("file");
	}
	QStringList take() {
		QMutexLocker guard(&mMutex);
		return std::exchange(mPaths, {});
	}
public slots:
	void open(const QUrl &url) {
		QMutexLocker guard(&mMutex);
		mPaths << url.toLocalFile();
	}

private:
	QMutex mMutex;
	QStringList mPaths;
};

} // namespace orvelle::test
