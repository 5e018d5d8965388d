// System and process helpers: clipboard, cursor, child programs, product names, tokens.
#include "UtilsBase.h"

#include "tool/CommandTemplate.h"
#include "tool/Paths.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QSysInfo>
#include <csignal>
#include <cstdlib>

bool UtilsBase::copyToClipboard(const QString &text) {
	QClipboard *clipboard = QGuiApplication::clipboard();
	clipboard->clear(QClipboard::Clipboard);
	clipboard->setText(text, QClipboard::Clipboard);
	const bool copied = !clipboard->text(QClipboard::Clipboard).isEmpty();
	if (!copied) qDebug().noquote() << sLog().arg("Clipboard is empty!");
	return copied;
}

QString UtilsBase::getClipboardText() {
	return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

bool UtilsBase::setGlobalCursor(Qt::CursorShape cursor) {
	// Hover enter events repeat; pushing the same shape again would pile up cursors.
	const QCursor *current = QGuiApplication::overrideCursor();
	if (current && current->shape() == cursor) return false;
	QGuiApplication::setOverrideCursor(QCursor(cursor));
	return true;
}

void UtilsBase::restoreGlobalCursor() {
	QGuiApplication::restoreOverrideCursor();
}

void UtilsBase::openNativeDialog(const QString &currentFolder) {
	const QString folder = currentFolder.isEmpty() ? QDir::homePath() : currentFolder;
	// The desktop's opener shows a folder in its file browser.
	QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

void UtilsBase::forceCrash() {
	qInfo().noquote() << sLog().arg("throwing segmentation fault for debug");
	std::raise(SIGSEGV);
	std::abort();
}

QString UtilsBase::runCommandLine(const QString &command, const QStringList &values) {
	const CommandTemplate::Command filled = CommandTemplate(command).fill(values);
	if (filled.refusal.isEmpty()) QProcess::startDetached(filled.program, filled.arguments);
	return filled.refusal;
}

int UtilsBase::commandLineRefusal(const QString &command) {
	return int(CommandTemplate(command).refusal());
}

QString UtilsBase::getApplicationProduct() {
	return QStringLiteral("Orvelle-Desktop").remove(' ') + "/" + QCoreApplication::applicationVersion();
}

QString UtilsBase::getOsProduct() {
	return QSysInfo::productType().replace(' ', '-') + "/" + QSysInfo::productVersion().remove(' ');
}

QJsonObject UtilsBase::decodeJwtPayload(const QString &token) {
	const QStringList parts = token.split('.');
	if (parts.size() < 2) return QJsonObject();
	// base64url, with or without padding; undecodable characters are skipped.
	const QByteArray payload = QByteArray::fromBase64(parts.at(1).toUtf8(), QByteArray::Base64UrlEncoding);
	return QJsonDocument::fromJson(payload).object();
}

QString UtilsBase::getCaptureDirpaths() {
	return Paths::getCapturesDirPath();
}
