#include "Tovik7Assistant.h"

#include <QPointer>

Tovik7Assistant::Tovik7Assistant(QObject *parent) : QObject(parent) {
}

void Tovik7Assistant::setOnline(bool online) {
	if (online == mOnline) return;
	mOnline = online;
	emit changed();
}

QJsonObject Tovik7Assistant::wanted() {
	++mWanted;
	// No runner is set up yet: switched off, no program, nothing running.
	return {{"version", 1}, {"enabled", false}, {"cli", ""}, {"ready", false}, {"answering", false}};
}

void Tovik7Assistant::setPassProvider(PassProvider provider, PassEndNotice endNotice) {
	mPassProvider = std::move(provider);
	mPassEndNotice = std::move(endNotice);
}

void Tovik7Assistant::requestPass() {
	if (!mPassProvider) return;
	const QPointer<Tovik7Assistant> self(this);
	const quint32 generation = mPassGeneration;
	mPassProvider(
	    [self, generation](int status, const QString &url, const QString &token, int expiresIn, const QString &) {
		    if (!self || self->mPassGeneration != generation) return;
		    if (status < 200 || status > 299 || url.isEmpty() || token.isEmpty()) return;
		    self->mPassUrl = url;
		    self->mPassToken = token;
		    self->mPassExpiresIn = expiresIn;
		    emit self->changed();
	    });
}

void Tovik7Assistant::stop() {
	// No agent runs yet.
}

void Tovik7Assistant::forgetPass(bool notify) {
	const bool held = hasPass();
	++mPassGeneration;
	mPassUrl.clear();
	mPassToken.clear();
	mPassExpiresIn = 0;
	if (notify && held && mPassEndNotice) mPassEndNotice();
	emit changed();
}
