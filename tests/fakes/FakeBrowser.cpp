/*
 * Registers itself with QDesktopServices for both schemes until it is destroyed; the mutex guards
 * the page list, of which pages returns a copy.
 */
#include "FakeBrowser.h"

#include <QDesktopServices>

FakeBrowser::FakeBrowser() {
	QDesktopServices::setUrlHandler("https", this, "open");
	QDesktopServices::setUrlHandler("http", this, "open");
}

FakeBrowser::~FakeBrowser() {
	QDesktopServices::unsetUrlHandler("https");
	QDesktopServices::unsetUrlHandler("http");
}

QList<QUrl> FakeBrowser::pages() const {
	QMutexLocker guard(&mMutex);
	return mPages;
}

void FakeBrowser::open(const QUrl &url) {
	QMutexLocker guard(&mMutex);
	mPages << url;
}
