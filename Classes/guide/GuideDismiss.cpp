/*
 * Maps a record's method number to the closing rule that GuideLayer keeps for the popup's life.
 * Each case sets only what differs from the defaults: no touch receiver, no touch or timer
 * closing, no notification.
 */
#include "guide/GuideDismiss.h"

GuideDismiss GuideDismiss::forMethod(int method) {
    GuideDismiss d;
    switch (method) {
        case 0:
            // Touches are held back but do not close the popup; only the timer or the back key
            // does.
            d.touch = GuideTouch::Swallow;
            d.byTimeout = true;
            break;
        case 1:
            d.touch = GuideTouch::PassThrough;
            d.byTouch = true;
            break;
        case 2:
            d.touch = GuideTouch::PassThrough;
            d.byTouch = true;
            d.byTimeout = true;
            break;
        case 11:
            d.touch = GuideTouch::PassThrough;
            // Touches go through without closing, as byTouch stays false; the popup waits for the
            // notification.
            d.notification = "DidSwapBubbleNotification";
            break;
        case 12:
            d.touch = GuideTouch::PassThrough;
            d.notification = "DidSkillUsedNotification";
            break;
        case 13:
            // Holds touches back with neither timer nor notification, which leaves the back key to
            // close it.
            d.touch = GuideTouch::Swallow;
            break;
        case 14:
            d.notification = "DidLineUsedNotification";
            break;
        case 15:
            d.notification = "DidSuperBubbleUsedNotification";
            break;
        case 16:
            d.notification = "DidSixBubbleUsedNotification";
            break;
        case 17:
            d.notification = "DidAnimalSkillUsedNotification";
            break;
        case 18:
            d.touch = GuideTouch::PassThrough;
            d.notification = "DidSuitTakeOnNotification";
            break;
        case 19:
            d.notification = "DidShootToArrowNotification";
            break;
        case 20:
            d.notification = "DidClickStarButton";
            break;
        case 21:
            // Notifications are matched by name, so the spelling must equal the poster's letter
            // for letter.
            d.notification = "DidSpecailUsedNotification";
            break;
        default:
            // Only the back key closes these.
            break;
    }
    return d;
}
