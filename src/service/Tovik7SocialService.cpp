#include "Tovik7SocialService.h"

Tovik7SocialService::Tovik7SocialService(QObject *parent) : QObject(parent) {
}
