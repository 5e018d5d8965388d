// System helpers that reach the application: the command interpreter and the codec catalogue.
#include "Utils.h"

#include "app/App.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>

// Sends a configuration address to the application as a command message, and exposes
// DownloadablePayloadTypeCore's video catalogue, which the update check walks to queue a download
// for each codec that asks for one.
void Utils::useFetchConfig(const QString &configUrl) {
	if (App *app = App::getInstance()) emit app->receivedMessage(0, "fetch-config=" + configUrl.toLocal8Bit());
}

QList<QSharedPointer<DownloadablePayloadTypeCore>> Utils::getDownloadableVideoPayloadTypes() {
	return DownloadablePayloadTypeCore::getVideoCatalogue();
}

void Utils::setDownloadableVideoPayloadTypes(const QList<QSharedPointer<DownloadablePayloadTypeCore>> &catalogue) {
	DownloadablePayloadTypeCore::setVideoCatalogue(catalogue);
}

void Utils::checkDownloadedCodecsUpdates() {
	for (const auto &codec : getDownloadableVideoPayloadTypes()) {
		if (!codec->shouldDownloadUpdate()) continue;
		// Queued, so the loop does not wait for a download; the captured shared pointer keeps the
		// codec alive until the call runs.
		ThreadHandoff::post(
		    QCoreApplication::instance(), [codec] { codec->downloadAndExtract(true); }, Qt::QueuedConnection);
	}
}
