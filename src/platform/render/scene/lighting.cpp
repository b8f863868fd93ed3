/*
 * Copies the scene's light settings into the renderer's plain structs: SunLight returns a new Sun,
 * while SceneLighting writes into a frame the caller already has.
 */
#include "platform/render/scene/lighting.h"

#include "platform/core/object.h"

namespace sw {

namespace {
// Drops alpha, which the light, fog and sky colours have no use for.
glm::vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }
} // namespace

SW_REGISTER(SunLight) {
    type.field("color", &SunLight::color)
        .field("intensity", &SunLight::intensity)
        .field("shadows", &SunLight::shadows)
        .field("shadowDistance", &SunLight::shadowDistance);
}

SW_REGISTER(SceneLighting) {
    type.field("ambientSky", &SceneLighting::ambientSky)
        .field("ambientGround", &SceneLighting::ambientGround)
        .field("ambientIntensity", &SceneLighting::ambientIntensity)
        .field("fog", &SceneLighting::fog)
        .field("fogColor", &SceneLighting::fogColor)
        .field("fogStart", &SceneLighting::fogStart)
        .field("fogEnd", &SceneLighting::fogEnd)
        .field("skyZenith", &SceneLighting::skyZenith)
        .field("skyHorizon", &SceneLighting::skyHorizon);
}

render::Sun SunLight::sun() const {
    render::Sun s;
    s.direction = transform().forward();
    s.colour = rgb(color);
    s.intensity = intensity;
    s.shadows = shadows;
    s.shadowDistance = shadowDistance;
    return s;
}

void SceneLighting::applyTo(render::RenderFrame& frame) const {
    frame.ambient.skyColour = rgb(ambientSky);
    frame.ambient.groundColour = rgb(ambientGround);
    frame.ambient.intensity = ambientIntensity;
    frame.fog.enabled = fog;
    frame.fog.colour = rgb(fogColor);
    frame.fog.start = fogStart;
    frame.fog.end = fogEnd;
    // The sky belongs to the frame's camera, so applyTo has to run after frame.camera is assigned
    // from Camera::view(), or that assignment would put the default sky back. The ground colour is
    // left as it was.
    frame.camera.sky.zenith = rgb(skyZenith);
    frame.camera.sky.horizon = rgb(skyHorizon);
}

} // namespace sw
