// System and process helpers: clipboard, cursor, child programs, product names, tokens.
#include "Utils.h"

#include "app/App.h"
#include "app/Paths.h"
#include "core/payload-type/DownloadablePayloadTypeCore.h"
#include "tool/thread/ThreadHandoff.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSysInfo>
#include <csignal>
#include <cstdlib>

bool Utils::copyToClipboard(const QString &text) {
	QClipboard *clipboard = QGuiApplication::clipboard();
	clipboard->clear(QClipboard::Clipboard);
	clipboard->setText(text, QClipboard::Clipboard);
	const bool copied = !clipboard->text(QClipboard::Clipboard).isEmpty();
	if (!copied) qDebug().noquote() << sLog().arg("Clipboard is empty!");
	return copied;
}

QString Utils::getClipboardText() {
	return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void Utils::setGlobalCursor(Qt::CursorShape cursor) {
	// Hover enter events repeat; pushing the same shape again would pile up cursors.
	const QCursor *current = QGuiApplication::overrideCursor();
	if (current && current->shape() == cursor) return;
	QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void Utils::restoreGlobalCursor() {
	QGuiApplication::restoreOverrideCursor();
}

void Utils::openNativeDialog(const QString &currentFolder) {
	const QString folder = currentFolder.isEmpty() ? QDir::homePath() : currentFolder;
	// The desktop's opener shows a folder in its file browser.
	QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

void Utils::forceCrash() {
	qInfo().noquote() << sLog().arg("throwing segmentation fault for debug");
	std::raise(SIGSEGV);
	std::abort();
}

void Utils::runCommandLine(const QString &command, const QStringList &values) {
	QStringList arguments = QProcess::splitCommand(command);
	if (arguments.isEmpty()) return;
	static const QRegularExpression placeholder(QStringLiteral("\\$([1-9])"));
	for (QString &argument : arguments) {
		// One pass: a value is inserted as it is and never scanned for placeholders itself.
		QString expanded;
		qsizetype last = 0;
		for (auto it = placeholder.globalMatch(argument); it.hasNext();) {
			const QRegularExpressionMatch match = it.next();
			const int index = match.captured(1).toInt() - 1;
			expanded += argument.mid(last, match.capturedStart() - last);
			expanded += index < values.size() ? values.at(index) : match.captured();
			last = match.capturedEnd();
		}
		argument = expanded + argument.mid(last);
	}
	const QString program = arguments.takeFirst();
	QProcess::startDetached(program, arguments);
}

QString Utils::getApplicationProduct() {
	return QStringLiteral("Orvelle-Desktop").remove(' ') + "/" + QCoreApplication::applicationVersion();
}

QString Utils::getOsProduct() {
	return QSysInfo::productType().replace(' ', '-') + "/" + QSysInfo::productVersion().remove(' ');
}

QJsonObject Utils::decodeJwtPayload(const QString &token) {
	const QStringList parts = token.split('.');
	if (parts.size() < 2) return QJsonObject();
	// base64url, with or without padding; undecodable characters are skipped.
	const QByteArray payload = QByteArray::fromBase64(parts.at(1).toUtf8(), QByteArray::Base64UrlEncoding);
	return QJsonDocument::fromJson(payload).object();
}

void Utils::useFetchConfig(const QString &configUrl) {
	if (App *app = App::getInstance()) emit app->receivedMessage(0, "fetch-config=" + configUrl.toLocal8Bit());
}

QString Utils::getCaptureDirpaths() {
	return Paths::getCapturesDirPath();
}

namespace {
struct CodecCatalogue {
	QMutex mutex;
	QList<QSharedPointer<DownloadablePayloadTypeCore>> entries;
};
CodecCatalogue &codecCatalogue() {
	static CodecCatalogue catalogue;
	return catalogue;
}
} // namespace

QList<QSharedPointer<DownloadablePayloadTypeCore>> Utils::getDownloadableVideoPayloadTypes() {
	QMutexLocker guard(&codecCatalogue().mutex);
	return codecCatalogue().entries;
}

void Utils::setDownloadableVideoPayloadTypes(const QList<QSharedPointer<DownloadablePayloadTypeCore>> &catalogue) {
	QMutexLocker guard(&codecCatalogue().mutex);
	codecCatalogue().entries = catalogue;
}

void Utils::checkDownloadedCodecsUpdates() {
	for (const auto &codec : getDownloadableVideoPayloadTypes()) {
		if (!codec->shouldDownloadUpdate()) continue;
		ThreadHandoff::post(App::getInstance(), [codec] { codec->downloadAndExtract(true); }, Qt::QueuedConnection);
	}
}
