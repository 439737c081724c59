/*
 * Draws a run-time picture as a simple quad, or the plain colour while there is no texture for it.
 * The texture is asked for at each draw, so a picture assigned later shows without further calls.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/DrawContext.h"
#include "platform/render/Picture.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/RectTransform.h"

void RawImage::Draw(DrawContext& context) {
    const Affine2D toBackend = ToBackend(context);
    Rect rect = localRect();
    RenderSystem* render = RenderSystem::Current();
    const TextureId texture = picture && render ? picture->Texture(render->backend()) : 0;
    // Past this test the picture can't be null, because a null one gives texture 0.
    if (!texture) {
        ImageGeometry::Build(context.NewMesh(), rect, UVRect{}, ImageShape{});
        context.Submit(0, toBackend, drawColor());
        return;
    }
    if (preserveAspect)
        rect = ImageGeometry::FitAspect(rect, Vector2(static_cast<float>(picture->width()), static_cast<float>(picture->height())),
                                        rectTransform()->pivot);
    ImageGeometry::Build(context.NewMesh(), rect, UVRect{}, ImageShape{});
    // Only the alpha of drawColor() is used, so the picture fades with the graphic but isn't
    // tinted.
    context.Submit(texture, toBackend, Color(1, 1, 1, drawColor().a));
}
