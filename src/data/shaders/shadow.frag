#version 440
// The shadow's second blur direction, its colour and the source drawn over it. `frame` maps this
// item's coordinates to the padded source's (xy scale, zw origin); `shadowShift` is the shadow's
// offset there. `blurred` holds the first direction's result, the same size as `source`.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
	mat4 qt_Matrix;
	float qt_Opacity;
	vec2 texelStep;
	float radius;
	vec4 color;
	float strength;
	vec4 frame;
	vec2 shadowShift;
};
layout(binding = 1) uniform sampler2D blurred;
layout(binding = 2) uniform sampler2D source;

// 1 inside the texture, 0 outside: what lies beyond the padding is transparent.
float inside(vec2 at)
{
	vec2 in01 = step(vec2(0.0), at) * step(at, vec2(1.0));
	return in01.x * in01.y;
}

void main()
{
	vec2 at = qt_TexCoord0 * frame.xy + frame.zw;
	vec2 shadowAt = at - shadowShift;
	float sigma = (radius + 1.0) / 3.3333;
	float twoSigmaSquared = 2.0 * sigma * sigma;
	float sum = texture(blurred, shadowAt).a;
	float total = 1.0;
	for (int i = 1; i <= 32; ++i) {
		float distance = float(i);
		if (distance > radius)
			break;
		float weight = exp(-distance * distance / twoSigmaSquared);
		vec2 offset = texelStep * distance;
		sum += weight * (texture(blurred, shadowAt + offset).a + texture(blurred, shadowAt - offset).a);
		total += 2.0 * weight;
	}
	float alpha = sum / total * inside(shadowAt) * strength;
	vec4 shadow = vec4(color.rgb, 1.0) * alpha;
	vec4 above = texture(source, at) * inside(at);
	fragColor = (above + shadow * (1.0 - above.a)) * qt_Opacity;
}
